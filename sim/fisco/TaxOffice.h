#pragma once

#include <string>
#include <vector>

// The simulated web service of the tax office, which the system reaches through PXWEBSV. It keeps its state in
// "fisco.json" in the installation root. Everything here throws on failure.
namespace sim::fisco {

enum class Answer {
    Receipt,  // unless the signature is missing or wrong
    Refusal,
    RefusalInLatin1,  // declared ISO-8859-1, sent in those bytes, with a dash that it lacks as a reference
    Nothing,          // the call succeeds with an empty reply
    Complaint,        // the call succeeds, with a return code and its text in place of a reply
    Unreachable,      // the call fails
};

// Puts PXWEBSV in the current installation.
void Install();

// The answers to the next documents, in order. After them every document gets its receipt again.
void Order(const std::vector<Answer>& answers);

// What has been given a receipt, in order: "ReducaoZ <serial> <CRZ>" or "Estoque <CNPJ> <first day>".
std::vector<std::string> Accepted();

}  // namespace sim::fisco
