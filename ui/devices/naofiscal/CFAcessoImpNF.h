#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"

class CCFConexaoImpNaoFiscal;
class CCFDadosPVDAV;

// The non-fiscal receipt printer, on which a pre-sale or a DAV gets the ticket that the customer takes to the till.
// A printing failure is not shown: its warning is left in the last error of the routine's connection. It holds no state
// of its own; each printing opens and closes the printer.
class CCFAcessoImpNF : public CCFBaseParaRotinas {
public:
    enum eModelo : int32_t {
        Nenhum = 0,
        MP20MI = 1,
        MP20CI = 2,
        MP2000TH = 3,
        MP2100TH = 4,
        MP2500TH = 5,
        MP4200TH = 6,
        MP4000TH = 7,
    };

    ~CCFAcessoImpNF() override;

    // True without printing when no printer is used.
    bool ImprimirPVDAV(CCFDadosPVDAV* documento);

    bool GetUsaImpressora();
    bool GetImprimirAoGravar();
    std::string GetModeloConfigurado();
    std::string GetPortaConfigurada();
    // True when every setting was written.
    bool SetConfiguracao(std::string_view modelo, std::string_view porta, bool imprimirAoGravar, bool utiliza);
    // Empty outside the known models.
    static std::string GetStringModelo(eModelo modelo);

protected:
    // Ignoring case; Nenhum when none matches.
    static eModelo GetEnumModelo(std::string_view texto);
    static int32_t GetNumeroModeloImpressora(std::string_view texto);
    static int32_t GetNumeroModeloImpressoraEnum(eModelo modelo);

    bool InicializaAcesso(CCFConexaoImpNaoFiscal* conexao, eModelo modelo);
    bool FinalizaAcesso(CCFConexaoImpNaoFiscal* conexao);
    bool GetRegistryModeloPorta(CCFConexaoImpNaoFiscal* conexao, std::string* modelo, std::string* porta);
    bool GetRegistryUsaImpNaoFiscal(CCFConexaoImpNaoFiscal* conexao);
    bool InicializaPortaComunicacao(CCFConexaoImpNaoFiscal* conexao);

private:
    bool Aviso(NumeroMensagem mensagem);
    bool SetDadosPVDAV(CCFConexaoImpNaoFiscal* conexao, CCFDadosPVDAV* documento);
};
