// The ERP's report generator. It runs in the calling process, on the ERP's library, and only on the remote road.

#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoRelatorios.h"
#include "erp/link/ConexaoTalvo.h"

HRESULT CCFAcesso::InicializaRelatorio(CCFDFDadosRelatorioInicializao* dados) {
    return Operacao().SoRemota(Msg::InicializaRelatorioSoNoServidor).NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) {
        return c.InicializaRelatorio(dados, e);
    });
}

HRESULT CCFAcesso::InicializaGerador(CCFDFDadosInicializaGerador* dados) {
    return Operacao().SoRemota(Msg::InicializaGeradorSoNoServidor).NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) {
        return c.InicializaGerador(dados, e);
    });
}

HRESULT CCFAcesso::GetConfiguracaoGerador(CCFDFDadosConfiguracaoGerador* dados) {
    return Operacao().SoRemota(Msg::GetConfiguracaoGeradorSoNoServidor).NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) {
        return c.GetConfiguracaoGerador(dados, e);
    });
}

HRESULT CCFAcesso::GetCampoEscolhidoGerador(uint16_t indice, uint16_t* campo) {
    return Operacao()
        .SoRemota(Msg::GetCampoEscolhidoGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.GetCampoEscolhidoGerador(indice, campo, e); });
}

HRESULT CCFAcesso::ExecutaComandoGerador(uint32_t comando) {
    return Operacao().SoRemota(Msg::ExecutaComandoGeradorSoNoServidor).NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) {
        return c.ExecutaComandoGerador(comando, e);
    });
}

HRESULT CCFAcesso::AdicionaStringGerador(std::string_view valor, int32_t tamanho) {
    return Operacao().SoRemota(Msg::AdicionaStringGeradorSoNoServidor).NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) {
        return c.AdicionaStringGerador(valor, tamanho, e);
    });
}

HRESULT CCFAcesso::AdicionaDetalheGerador(const CCFDFDadosAdicionaDetalheGerador* dados) {
    return Operacao().SoRemota(Msg::AdicionaDetalheGeradorSoNoServidor).NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) {
        return c.AdicionaDetalheGerador(dados, e);
    });
}
