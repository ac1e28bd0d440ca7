#pragma once

// The holders of a connection's services. Each creates a service at its first use and starts it for the holder's own
// company, user and session; a start that failed is tried again at the next use. A getter that fails returns null and
// leaves the result and the service's number in GetUltimoErro. What it returns lives until the holder is ended, or, for
// an object in the host, until the host is found gone or to have dropped the object's service, when the next use makes
// another.

#include <map>
#include <memory>

#include "base/ZQInicializador.h"
#include "data/access/Interface.h"

class CCFObjetoRemoto;
struct CCFIdentidadeChamadas;
class CConexaoTalvo;
class CServidor;

struct DescricaoServico {
    const ClasseHost& classe;
    std::unique_ptr<CServidor> (*cria)();
};

// Puts a failure in an error object: its result, the service's number and, unless the object names one already, the
// file that the failure met.
void RegistraFalha(CCFDadosErro& erro, HRESULT hr, uint32_t codigoServidor);

// The version is read, the files are converted and the user logs in before a service can be started.
enum class Partida : uint8_t { Inicializa, SemInicializa };

// Service objects in this process.
class CCFServidoresLocais : public CZQInicializador {
public:
    CCFServidoresLocais();
    ~CCFServidoresLocais() override;

    CServidor* GetServidor(const DescricaoServico& servico, Partida partida);
    // Given to the services created from now on. True at first.
    void SetBaseLocal(bool baseLocal) { m_baseLocal = baseLocal; }
    const CCFDadosErro& GetUltimoErro() const { return m_ultimoErro; }

private:
    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override;

    std::map<uint32_t, std::unique_ptr<CServidor>> m_servidores;
    CCFDadosErro m_ultimoErro;
    bool m_baseLocal = true;
};

// Objects in the host.
class CCFServidores : public CZQInicializador {
public:
    CCFServidores();
    ~CCFServidores() override;

    CCFObjetoRemoto* GetInterface(const ClasseHost& classe, Partida partida);
    // The ERP's library in this process, for its report generator. Null, with the reason in GetUltimoErro, when the
    // library cannot be loaded on the first call; later calls return the unloaded link, which tries again itself.
    CConexaoTalvo* GetConexaoTalvo();
    const CCFDadosErro& GetUltimoErro() const { return m_ultimoErro; }

private:
    struct Interface {
        std::unique_ptr<CCFObjetoRemoto> objeto;
        bool inicializada = false;
        // Given to each object made for the service, so that a call sent again on the next one keeps its identity.
        std::shared_ptr<CCFIdentidadeChamadas> identidade;
    };

    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override;
    HRESULT Prepara(const ClasseHost& classe, Partida partida, Interface& interface, std::string* falha) const;
    void ReleaseInterfaces();

    std::map<uint32_t, Interface> m_interfaces;
    std::unique_ptr<CConexaoTalvo> m_conexaoTalvo;
    CCFDadosErro m_ultimoErro;
};
