#pragma once

#include <memory>
#include <optional>

#include "data/access/CFBufferDados.h"
#include "tests/support/data/StoredTables.h"
#include "tests/support/host/HostProcess.h"

// Where the services of a remote connection run. In this process is quicker, and FakeClock and FailingWrites reach it.
enum class Host { InProcess, Real };

// A company as zqsetup makes it, in the current test's root, with connections to it:
//
//     TestCompany company;
//     const uint32_t branch = company.AddBranchAndUser();
//     company.CopyToReplica();
//     company.Replica().LeMestreFilial(branch, &settings, LeituraMestreFilial::Basica);
//
// A service reads some tables once, as it starts: write them before the connection's first call, or Reconnect.
class TestCompany {
public:
    static constexpr std::string_view kName = "LOJA";
    static constexpr uint32_t kUser = 1;  // the first that StoredTables::AddUser makes
    static constexpr int32_t kSession = 1;

    explicit TestCompany(Host host = Host::InProcess);
    TestCompany(const TestCompany&) = delete;
    ~TestCompany();

    // For Inicializa of a routine, a service or a table.
    static CCFDadosInicializa Identity(uint32_t user = kUser);

    // With their trailing slashes.
    std::string Folder() const;
    std::string ReplicaFolder() const;
    StoredTables Tables() const { return StoredTables(Folder()); }
    StoredTables ReplicaTables() const { return StoredTables(ReplicaFolder()); }

    // The least that the document services need: a branch, and kUser working in it. Gives the branch. Call it once.
    uint32_t AddBranchAndUser(std::string_view state = "SC") const;

    // The maker's number for the customer, which only the stored master record carries: the ERP never sends it.
    void SetCustomerCode(uint32_t code) const;

    // Copies every table file of the company over the replica's, documents too. A replica starts empty.
    void CopyToReplica() const;

    // Connections of kUser that last as long as the company, or until Reconnect.
    CCFBufferDados& Server() { return server_; }
    CCFBufferDados& Replica() { return replica_; }
    void Reconnect();

    // One more connection: to the replica when `local`, else to the server.
    std::unique_ptr<CCFBufferDados> Connect(bool local, uint32_t user = kUser) const;

    // Only with Host::Real.
    HostProcess& RealHost() { return host_.value(); }

private:
    std::optional<HostProcess> host_;
    CCFBufferDados server_;
    CCFBufferDados replica_;
};
