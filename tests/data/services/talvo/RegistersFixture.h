#pragma once

#include "tests/support/data/TestCompany.h"

enum class Road { Replica, Host };

// A connection on one road, and the tables that only it reads.
struct RegistersFixture {
    explicit RegistersFixture(Road road)
        : company(road == Road::Host ? Host::Real : Host::InProcess),
          tables(road == Road::Host ? company.Tables() : company.ReplicaTables()),
          data(road == Road::Host ? company.Server() : company.Replica()) {
        company.CopyToReplica();
    }

    TestCompany company;
    StoredTables tables;
    CCFBufferDados& data;
};
