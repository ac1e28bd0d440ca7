// Requests to the host's own services, as any client on the socket, or on the network when the settings allow it, may
// send them. Each sample is a method's request with every input zero, so that the damage makes up the values. The
// ERP's library is installed, so that the services that reach the ERP start and go on to it.

#include <optional>

#include "base/Contencao.h"
#include "data/access/remote/Parametros.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"
#include "host/CFObjetoHost.h"
#include "sim/erp/Simulator.h"
#include "tests/fuzz/Target.h"
#include "tests/support/data/TestCompany.h"
#include "tests/support/host/ZeroRequest.h"

namespace {

// One sample and the service it is for. A method's place in m_methods is its sample number, so
// Feed finds the service again from the index alone.
struct Method {
    const ClasseServida* served;
    std::string request;
};

// A fold over the comma operator turns the compile-time list into requests, in the list's order.
// An entry numbered 0 adds nothing, and void() gives both branches of the conditional the same
// type.
template <class S, class... Methods>
void AddMethods(const ClasseServida& served, ListaMetodos<Methods...>, std::vector<Method>& methods) {
    ((Methods::numero != 0
          ? methods.push_back({&served, ZeroRequest(Methods::numero, Methods::comVersao, Methods::funcao)})
          : void()),
     ...);
}

// The result is the first field of a reply. It is copied out because the bytes of a string need
// not be aligned for an HRESULT, and a shorter reply is a Fault before anything is read.
HRESULT ResultOf(const std::string& reply) {
    Require(reply.size() >= sizeof(HRESULT), "a reply without its result");
    HRESULT hr = 0;
    std::memcpy(&hr, reply.data(), sizeof hr);
    return hr;
}

class Services : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_company.emplace();
        m_company->AddBranchAndUser();
        sim::erp::Install(TestCompany::kName);
        CCFEscritorMensagem start = detalhe::IniciaPedido({kMetodoInicializa, kComVersao});
        start.Escreve<_REG_CF_INICIALIZAPS>(CCFDono<_REG_CF_INICIALIZAPS>(TestCompany::Identity()));
        // Must be set before the first Add, which already sends it to start each service.
        m_start = start.Bytes();
        Add<CServidorMestre>();
        Add<CServidorConexaoTalvo>();
        Add<CServidorCupomFiscal>();
        Add<CServidorMapaResumo>();
        Add<CServidorPVDAV>();
        Add<CServidorRelatorios>();
        Add<CServidorIntegracao>();
        std::vector<std::string> samples;
        for (const Method& method : m_methods)
            samples.push_back(method.request);
        return samples;
    }

    // Each input gets a new object, started first, so no state of the object passes from one
    // damaged request to the next. Only the two RPC codes count as a refusal: any other failure
    // that is not grave means that the request was read and its method answered.
    bool Feed(const std::string& bytes, size_t sample) override {
        CCFObjetoHost object(*m_methods[sample].served);
        Require(ResultOf(object.Atende(m_start)) == S_OK, "the service did not start");
        const HRESULT hr = ResultOf(object.Atende(bytes));
        Require(!EhCodigoFalhaGrave(hr), "a request made the service fail gravely: " + std::to_string(hr));
        return hr != RPC_X_BAD_STUB_DATA && hr != RPC_S_PROCNUM_OUT_OF_RANGE;
    }

private:
    template <class S>
    void Add() {
        // Held by pointer, so that the addresses kept in m_methods stay good while this vector
        // grows.
        m_served.push_back(std::make_unique<ClasseServida>(Serve<S>()));
        // Starting each service once here makes Prepare fail with the name of the one that cannot
        // start, before any damaged input is fed.
        const HRESULT started = ResultOf(CCFObjetoHost(*m_served.back()).Atende(m_start));
        Require(started == S_OK,
                std::string(m_served.back()->identidade.nome) + " did not start: " + std::to_string(started));
        AddMethods<S>(*m_served.back(), typename InterfaceDe<S>::Metodos(), m_methods);
    }

    std::optional<TestCompany> m_company;
    std::vector<std::unique_ptr<ClasseServida>> m_served;
    std::vector<Method> m_methods;
    std::string m_start;
};

}  // namespace

std::unique_ptr<Target> ServiceTarget() {
    return std::make_unique<Services>();
}
