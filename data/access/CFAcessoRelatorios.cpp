// The reports, which only the host makes, and the ERP's report generator, which the reports fill. The generator runs in
// the calling process, on the ERP's library, and only on the remote road.

#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoDocumentos.h"
#include "data/access/MsgAcessoMestre.h"
#include "data/access/MsgAcessoProdutos.h"
#include "data/access/MsgAcessoRelatorios.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "erp/link/ConexaoTalvo.h"

using S = CServidorRelatorios;

namespace {

// The local road refuses the reports but one with the numbers of other operations that only the server does, whose
// texts say just that.
constexpr NumeroMensagem kMapaResumoSoNoServidor = Msg::AtualizaDataSincronizacaoSoNoServidor;
constexpr NumeroMensagem kLogCOOSoNoServidor = Msg::SetIntegracaoCupomFiscalSoNaBaseLocal;
constexpr NumeroMensagem kTotalizadoresSoNoServidor = Msg::SetIntegracaoControleECFSoNaBaseLocal;
constexpr NumeroMensagem kTrocaOperadorSoNoServidor = Msg::SetIntegracaoMovimentoCaixaSoNaBaseLocal;
constexpr NumeroMensagem kTotalizadoresAliquotasSoNoServidor = Msg::SetIntegracaoChequeSoNaBaseLocal;
constexpr NumeroMensagem kTotalVendasSoNoServidor = Msg::SetIntegracaoMapaResumoSoNaBaseLocal;
constexpr NumeroMensagem kPagamentosSoNoServidor = Msg::AtualizaSaldoEstoqueSoNoServidor;

// Some callers take 99 (no row) or a positive answer for a report that went well, others only 0.
bool SoZero(HRESULT hr) {
    return hr == S_OK;
}
bool ComLinhas(HRESULT hr) {
    return Succeeded(hr) && hr != S::kSemLinhas;
}

}  // namespace

HRESULT CCFAcesso::EmiteRelatorioCuponsEmitidos(std::string_view nomeArquivo, std::string_view razaoSocial,
                                                std::string_view relatorio,
                                                const CCFDadosFiltroRelCuponsEmitidos* filtro) {
    return Operacao()
        .SoRemota(Msg::EmiteRelatorioCuponsEmitidosSoNoServidor)
        .ComSucesso(SoZero)
        .Chama<&S::RelatorioCuponsEmitidos>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioMapaResumo(std::string_view nomeArquivo, std::string_view razaoSocial,
                                            std::string_view relatorio, const CCFDadosFiltroRelMapaResumo* filtro) {
    return Operacao()
        .SoRemota(kMapaResumoSoNoServidor)
        .ComSucesso(ComLinhas)
        .Chama<&S::RelatorioMapaResumo>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioLogCOO(std::string_view nomeArquivo, std::string_view razaoSocial,
                                        std::string_view relatorio, const CCFDadosFiltroRelLogCOO* filtro) {
    return Operacao()
        .SoRemota(kLogCOOSoNoServidor)
        .ComSucesso(ComLinhas)
        .Chama<&S::RelatorioLogCOO>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioTotalizadores(std::string_view nomeArquivo, std::string_view razaoSocial,
                                               std::string_view relatorio,
                                               const CCFDadosFiltroRelTotalizadores* filtro) {
    return Operacao()
        .SoRemota(kTotalizadoresSoNoServidor)
        .ComSucesso(SoZero)
        .Chama<&S::RelatorioTotalizadores>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioTrocaOperador(std::string_view nomeArquivo, std::string_view razaoSocial,
                                               std::string_view relatorio,
                                               const CCFDadosFiltroRelTrocaOperador* filtro) {
    return Operacao()
        .SoRemota(kTrocaOperadorSoNoServidor)
        .ComSucesso(ComLinhas)
        .Chama<&S::RelatorioTrocaOperador>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioTotalizadoresAliquotas(std::string_view nomeArquivo, std::string_view razaoSocial,
                                                        std::string_view relatorio,
                                                        const CCFDadosFiltroRelTotalizadoresAliquotas* filtro) {
    return Operacao()
        .SoRemota(kTotalizadoresAliquotasSoNoServidor)
        .ComSucesso(ComLinhas)
        .Chama<&S::RelatorioTotalizadoresAliquotas>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioTotalVendas(std::string_view nomeArquivo, std::string_view razaoSocial,
                                             std::string_view relatorio, const CCFDadosFiltroRelTotalVendas* filtro) {
    return Operacao()
        .SoRemota(kTotalVendasSoNoServidor)
        .ComSucesso(ComLinhas)
        .Chama<&S::RelatorioTotalVendas>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioTransacoesTEF(std::string_view nomeArquivo, std::string_view razaoSocial,
                                               std::string_view relatorio,
                                               const CCFDadosFiltroRelTransacoesTEF* filtro) {
    return Operacao()
        .SoRemota(kPagamentosSoNoServidor)
        .ComSucesso(ComLinhas)
        .Chama<&S::RelatorioTransacoesTEF>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::EmiteRelatorioPagamentosPorCupom(std::string_view nomeArquivo, std::string_view razaoSocial,
                                                    std::string_view relatorio,
                                                    const CCFDadosFiltroRelCuponsEmitidos* filtro) {
    return Operacao()
        .SoRemota(kPagamentosSoNoServidor)
        .ComSucesso(SoZero)
        .Chama<&S::RelatorioPagamentosPorCupom>(nomeArquivo, razaoSocial, relatorio, filtro);
}

HRESULT CCFAcesso::InicializaRelatorio(CCFDFDadosRelatorioInicializao* dados) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::InicializaRelatorioSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.InicializaRelatorio(dados, e); }, dados);
}

HRESULT CCFAcesso::InicializaGerador(CCFDFDadosInicializaGerador* dados) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::InicializaGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.InicializaGerador(dados, e); }, dados);
}

HRESULT CCFAcesso::GetConfiguracaoGerador(CCFDFDadosConfiguracaoGerador* dados) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::GetConfiguracaoGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.GetConfiguracaoGerador(dados, e); }, dados);
}

HRESULT CCFAcesso::GetCampoEscolhidoGerador(uint16_t indice, uint16_t* campo) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::GetCampoEscolhidoGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.GetCampoEscolhidoGerador(indice, campo, e); }, campo);
}

HRESULT CCFAcesso::ExecutaComandoGerador(uint32_t comando) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::ExecutaComandoGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.ExecutaComandoGerador(comando, e); });
}

HRESULT CCFAcesso::AdicionaStringGerador(std::string_view valor, int32_t tamanho) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::AdicionaStringGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.AdicionaStringGerador(valor, tamanho, e); });
}

HRESULT CCFAcesso::AdicionaDetalheGerador(const CCFDFDadosAdicionaDetalheGerador* dados) {
    return OperacaoNoProcesso()
        .SoRemota(Msg::AdicionaDetalheGeradorSoNoServidor)
        .NaConexaoTalvo([&](CConexaoTalvo& c, auto* e) { return c.AdicionaDetalheGerador(dados, e); }, dados);
}
