#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

namespace sim {

// A TEF manager for the installation that ZQECF_ROOT names. It takes requests from the PayGo request folder and answers
// in the response folder. Its ledger and its orders are in "tef.json" in the root, so any number of these objects, in
// any process, are the same manager; only one of them may serve at a time. Throws FileError.
class TefManager {
public:
    enum class State { Open, Confirmed, Undone, Cancelled };

    // One approval. It is Open until the client confirms or undoes it.
    struct Transaction {
        std::string command;
        int64_t cents = 0;
        std::string nsu;
        std::string cancels;  // the NSU of the payment that a cancellation is for
        State state = State::Open;
    };

    // How to treat the next payment, cancellation, cheque query or administrative request.
    struct Orders {
        bool refuse = false;
        bool foreignNumberFirst = false;  // answers with another exchange's number, and rightly once that is removed
        bool needsNoConfirmation = false;
        int64_t discountCents = 0;
        std::string omitField;  // "012" leaves the NSU out of the response
    };

    // Creates the two folders.
    TefManager();

    // Takes the waiting request, if there is one. A request that breaks the protocol is dropped without an answer.
    void Step();
    // Steps until told to stop.
    void Run(std::stop_token stop);

    void Order(const Orders& orders);
    // A silent manager leaves requests where they are.
    void SetSilent(bool silent);

    std::vector<Transaction> Ledger() const;
    // The latest requests, oldest first, as they were written.
    std::vector<std::string> Requests() const;
};

}  // namespace sim
