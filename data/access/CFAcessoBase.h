#pragma once

#include "data/access/CFServidores.h"

// Where an operation runs: on a service object in this process, or on an object in the host.
struct DestinoOperacao {
    CServidor* servidor = nullptr;
    CCFObjetoRemoto* objeto = nullptr;
};

// A road from the facade to the services. The operations are the facade's, and the same on both roads; a road only
// says where each service is.
class CCFAcessoBase : public CZQInicializador {
public:
    // Both pointers are null, and *erro says why, when the service cannot be reached or started.
    virtual DestinoOperacao GetDestino(const DescricaoServico& servico, Partida partida, CCFDadosErro* erro) = 0;
    // The ERP's library in this process. Null, and *erro says why, on a road that has none.
    virtual CConexaoTalvo* GetConexaoTalvo(CCFDadosErro* erro) = 0;

protected:
    HRESULT OnFinaliza() override { return S_OK; }
};

// The services in this process, on the terminal's replica.
class CCFAcessoLocal : public CCFAcessoBase {
public:
    DestinoOperacao GetDestino(const DescricaoServico& servico, Partida partida, CCFDadosErro* erro) override;
    // The operations that need it are refused on this road before they ask.
    CConexaoTalvo* GetConexaoTalvo(CCFDadosErro*) override { return nullptr; }

private:
    HRESULT OnInicializa() override;

    CCFServidoresLocais m_servidores;
};

// The services in the host, on the company's shared files.
class CCFAcessoServidor : public CCFAcessoBase {
public:
    // Says that this process is the host. Its services call one another while they hold locks, so the connections
    // made from now on run the services directly instead of calling back in.
    static void SetDentroDoHost(bool dentro);

    CCFAcessoServidor();
    DestinoOperacao GetDestino(const DescricaoServico& servico, Partida partida, CCFDadosErro* erro) override;
    CConexaoTalvo* GetConexaoTalvo(CCFDadosErro* erro) override;

private:
    HRESULT OnInicializa() override;

    const bool m_direta;
    CCFServidores m_servidores;
    CCFServidoresLocais m_servidoresDiretos;
};
