/*
 * Runs the body of an entry point in one frame and turns its outcome into 1, or 0 with an error
 * block. Serve logs the call, lets a due fault end it, and only then builds a Call over the
 * session. The body reads the company through that Call and refuses by throwing, so nothing after
 * a refusal runs.
 */
#include "sim/erp/entry/Call.h"

#include "platform/Process.h"
#include "sim/erp/core/Storage.h"

namespace sim::erp {
namespace {

// "DFCF_INTEGRACAO_FazLogin_V08" is "FazLogin".
std::string_view ShortName(std::string_view entryPoint) {
    // sizeof "DFCF" is 5 with its null, so the search starts after "DFCF_" and finds the
    // underscore at 15; 16 characters go.
    entryPoint.remove_prefix(entryPoint.find('_', sizeof "DFCF") + 1);
    return entryPoint.substr(0, entryPoint.rfind("_V"));
}

void Report(const Complaint& complaint, REG_DFCF_ERRO* error) {
    if (error == nullptr)
        return;
    *error = {.Resultado = complaint.result,
              .CodigoErro = complaint.code,
              .CodigoServidor = complaint.server,
              .CampoErro = complaint.field,
              .TipoErro = complaint.kind};
    SetText(complaint.text, &error->QtdBytesMensagem, &error->Mensagem);
}

[[gnu::noipa, gnu::no_sanitize("address", "undefined", "thread")]] void Crash() {
    // Volatile makes the compiler read the pointer, so it cannot know that the write goes to null
    // and drop it.
    static int* volatile nowhere = nullptr;
    *nowhere = 1;
}

}  // namespace

void Complain(Complaint complaint) {
    throw complaint;
}

void Refuse(std::string why) {
    Complain(Complaint::Refusal(std::move(why)));
}

const Session& Call::GetSession() const {
    if (session_ == nullptr)
        Refuse("A integração não foi inicializada.");
    return *session_;
}

const Json& Call::Company() {
    // Loaded once per Call, so references from List and Require stay valid; a later Change works
    // on its own copy and does not show here.
    if (!company_)
        company_ = LoadCompany(GetSession().company);
    return *company_;
}

void Call::Change(const std::function<void(Json&)>& change) {
    ChangeCompany(GetSession().company, change);
}

const Json& Call::Require(std::string_view list, std::string_view field, uint32_t key, std::string_view what) {
    const Json* found = Find(List(list), field, key);
    if (found == nullptr)
        Refuse(std::string(what) + " " + std::to_string(key) + " não consta do cadastro.");
    return *found;
}

int32_t Serve(std::string_view entryPoint, SessaoERP* session, REG_DFCF_ERRO* error,
              const std::function<void(Call&)>& body) {
    try {
        // Comes before the fault, so a call that is killed is still logged.
        LogCall(ShortName(entryPoint));
        if (const std::optional<Fault> fault = TakeFault(ShortName(entryPoint))) {
            if (fault->kill)
                platform::ExitImmediately(kKilledExitCode);
            if (fault->crash)
                Crash();
            Complain(fault->complaint);
        }
        // A missing session is no error yet; GetSession refuses when the body first needs it.
        Call call(session != nullptr ? static_cast<const Session*>(*session) : nullptr);
        body(call);
        return 1;
    } catch (const Complaint& complaint) {
        Report(complaint, error);
    } catch (const std::exception& failure) {
        Report(Complaint::Failure(failure.what()), error);
    }
    return 0;
}

std::span<const uint32_t> Batch(const REG_DFCF_LISTA<uint32_t>& keys, uint32_t batch, uint32_t keysPerBatch) {
    // Of 25 keys in batches of 10, batch 2 starts at 20 and has 5, and batch 3 starts at 25 and is
    // empty. The product is taken in size_t so that it cannot wrap at 32 bits.
    const size_t first = std::min<size_t>(size_t{batch} * keysPerBatch, keys.Quantidade);
    return {keys.Lista + first, std::min<size_t>(keysPerBatch, keys.Quantidade - first)};
}

void AnswerKeys(const Json& elements, std::string_view field, uint32_t generated, REG_DFCF_LISTA<uint32_t>* keys) {
    Answer<uint32_t> answer(keys, elements.size() + generated);
    for (const Json& element : elements)
        answer.Add() = element.at(field);
    for (uint32_t i = 0; i < generated; ++i)
        answer.Add() = kFirstGeneratedKey + i;
}

}  // namespace sim::erp
