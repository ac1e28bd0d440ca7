// The simulated PXWEBSV.

#include <memory>

#include "base/text/Formata.h"
#include "platform/Cp1252.h"
#include "sim/fisco/State.h"
#include "sim/signer/XmlSignature.h"
#include "xml/BibliotecasExternas.h"

namespace sim::fisco {
namespace {

// The first three codes go into the XML of a reply. The last two are handed out through the code
// argument of Enviar, outside any XML.
constexpr int32_t kBadSignature = 2002;
constexpr int32_t kUnknownDocument = 2001;
// The Latin-1 reply in Enviar has this number written into its text, so both must change together.
constexpr int32_t kRefused = 3001;
constexpr int32_t kNoConnection = 12029;
constexpr int32_t kServiceFault = 500;

// Finds the first tag without attributes and returns the text up to the next '<', or nothing if
// the tag is absent. In "<CRZ>12</CRZ>" it skips 3 + 2 characters, the name and its brackets, and
// returns "12".
std::string TextOf(std::string_view document, const std::string& element) {
    const size_t start = document.find("<" + element + ">");
    if (start == std::string_view::npos)
        return {};
    document.remove_prefix(start + element.size() + 2);
    return std::string(document.substr(0, document.find('<')));
}

// Empty for a document of neither kind.
std::string Identify(std::string_view document) {
    // The space after the name means that the root must carry an attribute, and keeps longer
    // element names from matching.
    if (document.find("<ReducaoZ ") != std::string_view::npos)
        return "ReducaoZ " + TextOf(document, "NumeroFabricacao") + " " + TextOf(document, "CRZ");
    if (document.find("<Estoque ") != std::string_view::npos)
        return "Estoque " + TextOf(document, "Cnpj") + " " + TextOf(document, "DataReferenciaInicial");
    return {};
}

std::string Reply(int32_t code, std::string_view message, std::string_view receipt = {}) {
    return Formata(R"(<?xml version="1.0" encoding="utf-8"?><Resposta Versao="1.0"><Recibo>%s</Recibo>)"
                   "<Codigo>%d</Codigo><Mensagem>%s</Mensagem></Resposta>",
                   receipt, code, message);
}

// The order of the checks decides the answer: an ordered refusal shows only for a known document
// with a valid signature.
std::string Judge(State& state, Answer answer, std::string_view document) {
    const std::string identity = Identify(document);
    if (identity.empty())
        return Reply(kUnknownDocument, "Documento desconhecido.");
    if (!xmldsig::Verify(document))
        return Reply(kBadSignature, "Assinatura ausente ou inválida.");
    if (answer == Answer::Refusal)
        return Reply(kRefused, "Documento recusado na validação.");
    // Stored before the receipt is made, so the receipt number is the new count: the first is
    // 000000000001. A document sent twice is listed twice and gets two numbers.
    state.accepted.push_back(identity);
    return Reply(0, "Documento recebido com êxito.", Formata("%012d", state.accepted.size()));
}

class WebService final : public IAcessoWebServices {
public:
    HRESULT Enviar(const char* address, const char* document, const char** reply, const char** error,
                   int32_t* code) override {
        // An address that does not start with "http" fails without using up an ordered answer.
        Answer answer = std::string_view(address).starts_with("http") ? Answer::Receipt : Answer::Unreachable;
        try {
            WithState([&](State& state) {
                if (answer == Answer::Receipt && !state.orders.empty()) {
                    answer = state.orders.front();
                    state.orders.erase(state.orders.begin());
                }
                // Reply and Judge work in Cp1252 although the XML declares UTF-8; the conversion
                // here makes the two agree.
                if (answer == Answer::Receipt || answer == Answer::Refusal)
                    reply_ = Cp1252::ToUtf8(Judge(state, answer, document));
                // Left out of the conversion, since these bytes must match the ISO-8859-1
                // declaration.
                if (answer == Answer::RefusalInLatin1)
                    reply_ =
                        R"(<?xml version="1.0" encoding="ISO-8859-1"?><Resposta Versao="1.0"><Recibo/>)"
                        "<Codigo>3001</Codigo><Mensagem>Documento recusado &#x2013; CNPJ não cadastrado.</Mensagem>"
                        "</Resposta>";
            });
        } catch (const std::exception&) {
            // No exception leaves the library; a failure to read or store the state looks like a
            // lost connection to the caller.
            answer = Answer::Unreachable;
        }
        if (answer == Answer::Unreachable) {
            error_ = Cp1252::ToUtf8("Não foi possível conectar ao serviço.");
            *error = error_.c_str();
            *code = kNoConnection;
            return E_FAIL;
        }
        if (answer == Answer::Complaint) {
            error_ = Cp1252::ToUtf8("O serviço não processou a mensagem.");
            *error = error_.c_str();
            *code = kServiceFault;
        }
        *reply = reply_.c_str();
        return S_OK;
    }

    // There is no reference count: the first call deletes the object, and with it the texts that
    // Enviar handed out.
    void Release() override { std::unique_ptr<WebService> self(this); }

private:
    // The pointers that Enviar gives out point into these two strings, so they last only until the
    // next call or Release.
    std::string reply_;
    std::string error_;
};

}  // namespace
}  // namespace sim::fisco

// Gives the function its unmangled, exported name, which the definition below takes over.
extern "C" [[gnu::visibility("default")]] FuncaoCriaWebService PXWEBSV_CriaObjeto;

// The caller owns the object and must end it with Release. For any other pair of identifiers,
// *object is left untouched.
HRESULT PXWEBSV_CriaObjeto(const char* progId, const char* iid, IAcessoWebServices** object) {
    if (std::string_view(progId) != kProgIdWebService || std::string_view(iid) != kIidWebService)
        return E_NOINTERFACE;
    *object = std::make_unique<sim::fisco::WebService>().release();
    return S_OK;
}
