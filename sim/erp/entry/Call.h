#pragma once

#include <functional>
#include <optional>

#include "erp/link/PXERPLINK.h"
#include "sim/erp/Fault.h"
#include "sim/erp/entry/Records.h"

// The frame of an entry point:
//
//     int32_t DFCF_INTEGRACAO_GetX_V08(SessaoERP* session, REG_X* x, REG_DFCF_ERRO* error) {
//         return Serve(__func__, session, error, [&](Call& call) { Read(call.List("x").at(0), x); });
//     }
namespace sim::erp {

// What an integration session points to.
struct Session {
    std::string company;
    uint64_t user;
    int32_t number;
};

// Ends the call with that in its error block. Any other exception is reported as a failure of the ERP.
[[noreturn]] void Complain(Complaint complaint);
[[noreturn]] void Refuse(std::string why);

class Call {
public:
    explicit Call(const Session* session) : session_(session) {}

    // These refuse the call when no session is open.
    const Session& GetSession() const;
    const Json& Company();
    const Json& List(std::string_view name) { return Section(Company(), name); }
    void Change(const std::function<void(Json&)>& change);

    // Refuses the call, saying that `what` was not found, when the list has no such element.
    const Json& Require(std::string_view list, std::string_view field, uint32_t key, std::string_view what);

private:
    const Session* session_;
    std::optional<Json> company_;
};

// Logs the call, applies an injected fault, runs the body and turns what it throws into the error block. The session
// and the error block are null for the entry points that have none.
int32_t Serve(std::string_view entryPoint, SessaoERP* session, REG_DFCF_ERRO* error,
              const std::function<void(Call&)>& body);

// For the entry points that return one list of the company file as it stands.
template <class R>
int32_t ServeList(std::string_view entryPoint, SessaoERP* session, std::string_view name, REG_DFCF_LISTA<R>* list,
                  REG_DFCF_ERRO* error) {
    return Serve(entryPoint, session, error, [&](Call& call) {
        Answer<R> answer(list, call.List(name).size());
        for (const Json& element : call.List(name))
            Read(WithTemplate(call.Company(), element), &answer.Add());
    });
}

// The keys of one batch of the list that the caller sent.
std::span<const uint32_t> Batch(const REG_DFCF_LISTA<uint32_t>& keys, uint32_t batch, uint32_t keysPerBatch);

// Lists the keys in that field of the elements, then that many generated ones.
void AnswerKeys(const Json& elements, std::string_view field, uint32_t generated, REG_DFCF_LISTA<uint32_t>* keys);

}  // namespace sim::erp
