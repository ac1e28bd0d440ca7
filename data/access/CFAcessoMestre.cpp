// The master service: settings, versions, the printers' control and log, operator changes and files.

#include "data/access/CFBufferDados.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoMestre.h"
#include "data/services/mestre/IZQCF_Mestre.h"

using S = CServidorMestre;

namespace {

void CopiaNomes(const _REG_CF_LISTA_TRANSF_REP_ARQPS& lista, CCFArray<std::string>* nomes) {
    nomes->RemoveAll();
    for (const _REG_CF_TRANSF_REP_ARQPS& arquivo : LeLista(lista, &_REG_CF_LISTA_TRANSF_REP_ARQPS::pLista))
        nomes->Adiciona(LeCampo(arquivo.szNomeArquivo));
}

// A failed transfer is shown as an error, not as a warning without a message.
HRESULT TransferenciaComoErro(HRESULT hr, CCFDadosErro* erro) {
    if (Failed(hr))
        erro->SetTipoErro(TipoErro::Erro);
    return hr;
}

}  // namespace

HRESULT CCFAcesso::LeVersao(const CCFDadosInicializa& inicializa, CCFDadosInfVersao* dados) {
    return Operacao().SemInicializa().Chama<&S::LeVersao>(inicializa, dados);
}

HRESULT CCFAcesso::FazConversao(const CCFDadosInicializa& inicializa) {
    return Operacao().SemInicializa().Chama<&S::FazConversao>(inicializa);
}

HRESULT CCFAcesso::GetListaImpressoras(CCFArray<CCFDadosImpressora>* lista) {
    return Operacao().Chama<&S::BuscaImpressoras>(lista);
}

HRESULT CCFAcesso::GravaMestre(const CCFDadosMestre* dados) {
    return Operacao().SoRemota(Msg::GravaMestreSoNoServidor).Chama<&S::GravaMestre>(dados);
}

HRESULT CCFAcesso::LeMestre(CCFDadosMestre* dados) {
    return Operacao().Chama<&S::LeMestre>(dados);
}

HRESULT CCFAcesso::GravaMestreAuxiliar(const CCFDadosMestreAuxiliar* dados) {
    return Operacao().SoRemota(Msg::GravaMestreAuxiliarSoNoServidor).Chama<&S::GravaMestreAuxiliar>(dados);
}

HRESULT CCFAcesso::LeMestreAuxiliar(CCFDadosMestreAuxiliar* dados) {
    return Operacao().SoRemota(Msg::LeMestreAuxiliarSoNoServidor).Chama<&S::LeMestreAuxiliar>(dados);
}

HRESULT CCFAcesso::GravaMestreFilial(uint32_t filial, const CCFDadosMestreFilial* dados) {
    return Operacao().SoRemota(Msg::GravaMestreFilialSoNoServidor).Chama<&S::GravaMestreFilial>(filial, dados);
}

HRESULT CCFAcesso::LeMestreFilial(uint32_t filial, CCFDadosMestreFilial* dados, uint16_t tipoLeitura) {
    return Operacao().Chama<&S::LeMestreFilial>(filial, dados, tipoLeitura);
}

HRESULT CCFAcesso::AtualizaDataSincronizacao(const CCFDadosInfoSincronizacao* dados) {
    return Operacao().SoRemota(Msg::AtualizaDataSincronizacaoSoNoServidor).Chama<&S::AtualizaDataSincronizacao>(dados);
}

HRESULT CCFAcesso::BuscaMonitoramentoSincronizacao(const _REG_CF_FILTRO_MONITORAMENTO_SINCRONIZACAOPS& filtro,
                                                   CCFArray<CCFDadosMonitoramentoSincronizacao>* lista) {
    // Emptied on the road that refuses it too.
    if (lista != nullptr)
        lista->RemoveAll();
    return Operacao()
        .SoRemota(Msg::BuscaMonitoramentoSincronizacaoSoNoServidor)
        .Chama<&S::BuscaMonitoramentoSincronizacao>(filtro, lista);
}

HRESULT CCFAcesso::LeCredenciamentoPAF(uint32_t filial, CCFDadosCredenciamentoPAF* dados) {
    return Operacao().Chama<&S::LeCredenciamentoPAF>(filial, dados);
}

HRESULT CCFAcesso::LeCRZEnvioFisco(std::string_view numeroSerial, uint32_t* crz) {
    return Operacao().Chama<&S::LeCRZEnvioFisco>(numeroSerial, crz);
}

HRESULT CCFAcesso::AtualizaCRZEnvioFisco(std::string_view numeroSerial, uint32_t crz, bool ignorarAnterior) {
    return Operacao().Chama<&S::AtualizaCRZEnvioFisco>(numeroSerial, crz, ignorarAnterior);
}

HRESULT CCFAcesso::GravaTrocaOperador(uint64_t chaveEntrada, const CCFDadosTrocaOperador* dados, uint64_t* chaveSaida) {
    return Operacao()
        .SoLocal(Msg::GravaTrocaOperadorSoNaBaseLocal)
        .Chama<&S::GravaTrocaOperador>(chaveEntrada, dados, chaveSaida);
}

HRESULT CCFAcesso::LePonteirosTrocaOperador(std::span<const uint64_t> chaves, CCFArray<CCFDadosTrocaOperador>* lista,
                                            uint16_t tipoLeitura) {
    CCFOperacao operacao = Operacao();
    if (!operacao.Presentes<S>(lista))
        return E_INVALIDARG;
    lista->RemoveAll();
    return chaves.empty() ? S_OK : operacao.Chama<&S::LePonteirosTrocaOperador>(chaves, lista, tipoLeitura);
}

HRESULT CCFAcesso::BuscaPonteirosTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro,
                                               CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS>* lista) {
    return Operacao().Chama<&S::BuscaPonteirosTrocaOperador>(filtro, lista);
}

HRESULT CCFAcesso::BuscaTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro,
                                      CCFArray<CCFDadosTrocaOperador>* lista) {
    return Operacao().Chama<&S::BuscaTrocaOperador>(filtro, Saida(lista, ModoSaida::Acrescenta));
}

HRESULT CCFAcesso::GravaListaTrocaOperador(CCFArray<CCFDadosTrocaOperador>* lista) {
    return EnviaLista<&S::GravaListaTrocaOperador>(Operacao().SoRemota(Msg::GravaListaTrocaOperadorSoNoServidor),
                                                   lista);
}

HRESULT CCFAcesso::SetIntegracaoBaseServidorTrocaOperador(const CCFArray<CCFDadosTrocaOperador>* lista) {
    return Operacao()
        .SoLocal(Msg::SetIntegracaoTrocaOperadorSoNaBaseLocal)
        .Chama<&S::SetIntegracaoBaseServidorTrocaOperador>(lista);
}

HRESULT CCFAcesso::GravaDataAtualizacoes(uint32_t cadastros) {
    return Operacao().SoRemota(Msg::GravaDataAtualizacoesSoNoServidor).Chama<&S::GravaDataAtualizacoes>(cadastros);
}

HRESULT CCFAcesso::LeControleECF(std::string_view numeroSerial, CCFDadosControleEmissorECF* dados) {
    return Operacao().Chama<&S::LeControleECF>(numeroSerial, dados);
}

HRESULT CCFAcesso::GravaControleECF(std::string_view numeroSerial, const CCFDadosControleEmissorECF* dados) {
    return Operacao().Chama<&S::GravaControleECF>(numeroSerial, dados);
}

HRESULT CCFAcesso::GravaListaControleECF(CCFArray<CCFDadosControleEmissorECF>* lista) {
    return EnviaLista<&S::GravaListaControleECF>(Operacao().SoRemota(Msg::GravaListaControleECFSoNoServidor), lista);
}

HRESULT CCFAcesso::SetIntegracaoBaseServidorControleECF(const CCFArray<CCFDadosControleEmissorECF>* lista) {
    return Operacao().SoLocal(Msg::SetIntegracaoControleECFSoNaBaseLocal).Chama<&S::SetIntegracaoBaseServidor>(lista);
}

HRESULT CCFAcesso::BuscaLogCOO(const _REG_CF_FILTRO_LOG_COOPS& filtro, CCFArray<CCFDadosControleEmissorECF>* lista) {
    return Operacao().Chama<&S::BuscaLogCOO>(filtro, Saida(lista, ModoSaida::SeHouver));
}

HRESULT CCFAcesso::BuscaAtalhos(uint32_t tela, CCFArray<CCFDadosAtalho>* lista) {
    return Operacao().Chama<&S::BuscaAtalhos>(tela, lista);
}

HRESULT CCFAcesso::GravaAtalhos(const CCFArray<CCFDadosAtalho>* lista) {
    return Operacao().SoRemota(Msg::GravaAtalhosSoNoServidor).Chama<&S::GravaAtalhos>(lista);
}

HRESULT CCFAcesso::GravaExportacao(uint32_t ponteiroEntrada, const CCFDadosExportacao* dados, uint32_t* ponteiroSaida) {
    return Operacao()
        .SoRemota(Msg::GravaExportacaoSoNoServidor)
        .Chama<&S::GravaExportacao>(ponteiroEntrada, dados, ponteiroSaida);
}

HRESULT CCFAcesso::BuscaPonteirosExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro,
                                            CCFDono<_REG_CF_PONTEIROSPS>* lista) {
    return Operacao()
        .SoRemota(Msg::BuscaPonteirosExportacaoSoNoServidor)
        .Chama<&S::BuscaPonteirosExportacao>(filtro, lista);
}

HRESULT CCFAcesso::BuscaExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro, CCFArray<CCFDadosExportacao>* lista,
                                   uint16_t tipoLeitura) {
    return Operacao().SoRemota(Msg::BuscaExportacaoSoNoServidor).Chama<&S::BuscaExportacao>(filtro, lista, tipoLeitura);
}

HRESULT CCFAcesso::LePonteirosExportacao(std::span<const uint32_t> ponteiros, CCFArray<CCFDadosExportacao>* lista,
                                         uint16_t tipoLeitura) {
    return Operacao()
        .SoRemota(Msg::LePonteirosExportacaoSoNoServidor)
        .Chama<&S::LePonteirosExportacao>(ponteiros, Saida(lista, ModoSaida::Acrescenta), tipoLeitura);
}

HRESULT CCFAcesso::ExcluirExportacao(uint32_t ponteiro) {
    return Operacao().SoRemota(Msg::ExcluirExportacaoSoNoServidor).Chama<&S::ExcluirExportacao>(ponteiro);
}

HRESULT CCFAcesso::LeVersaoSistema(CCFDadosVersao* dados) {
    return Operacao().Chama<&S::LeVersaoSistema>(dados);
}

HRESULT CCFAcesso::BuscaListaArquivos(std::string_view numeroSerial, uint32_t arquivos, CCFArray<std::string>* nomes) {
    // The company and its configuration go with any register.
    if (arquivos != 0)
        arquivos |= FlagCadastro::Empresa | FlagCadastro::Configuracoes;
    CCFOperacao operacao = Operacao().SoRemota(Msg::BuscaListaArquivosSoNoServidor);
    if (!operacao.Presentes<S>(nomes))
        return E_INVALIDARG;
    CCFDono<_REG_CF_LISTA_TRANSF_REP_ARQPS> lista;
    const HRESULT hr = operacao.Chama<&S::BuscaListaArquivos>(numeroSerial, arquivos, &lista);
    if (!FoiRecusada())
        CopiaNomes(lista, nomes);
    return hr;
}

HRESULT CCFAcesso::BuscaListaArquivosRDZFISCO(uint32_t situacao, std::string* pastaRaiz, CCFArray<std::string>* nomes) {
    CCFOperacao operacao = Operacao();
    if (!operacao.Presentes<S>(pastaRaiz, nomes))
        return E_INVALIDARG;
    _REG_CF_TRANSF_REP_ARQPS pasta{};
    CCFDono<_REG_CF_LISTA_TRANSF_REP_ARQPS> lista;
    const HRESULT hr = operacao.Chama<&S::BuscaListaArquivosRDZFISCO>(situacao, &pasta, &lista);
    *pastaRaiz = LeCampo(pasta.szNomeArquivo);
    CopiaNomes(lista, nomes);
    return hr;
}

HRESULT CCFAcesso::EnviaArquivoServidor(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t opcoes,
                                        std::span<const uint8_t> dados) {
    return TransferenciaComoErro(Operacao()
                                     .SoRemota(Msg::EnviaArquivoServidorSoNoServidor)
                                     .Chama<&S::CFFileTransfer_Write>(area, path, opcoes, dados),
                                 &m_ultimoErro);
}

HRESULT CCFAcesso::BuscaArquivoServidor(CFFileTransfer_SpecFolders area, std::string_view path,
                                        std::vector<uint8_t>* dados, uint32_t reservado) {
    return TransferenciaComoErro(Operacao()
                                     .SoRemota(Msg::BuscaArquivoServidorSoNoServidor)
                                     .Chama<&S::CFFileTransfer_Read>(area, path, reservado, dados),
                                 &m_ultimoErro);
}

HRESULT CCFAcesso::RemoveArquivoServidor(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t reservado) {
    return TransferenciaComoErro(Operacao()
                                     .SoRemota(Msg::RemoveArquivoServidorSoNoServidor)
                                     .Chama<&S::CFFileTransfer_Delete>(area, path, reservado),
                                 &m_ultimoErro);
}

HRESULT CCFAcesso::ExecutaCheck(const _REG_CF_FILTRO_CHECKPS& filtro, CCFArray<CCFDadosTipoMensagem>* lista) {
    return Operacao().SoRemota(Msg::ExecutaCheckSoNoServidor).Chama<&S::ExecutaCheck>(filtro, lista);
}

HRESULT CCFAcesso::ExecutaAtualizaInfoFiscal(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro,
                                             CCFArray<CCFDadosTipoMensagem>* lista) {
    return Operacao()
        .SoRemota(Msg::ExecutaAtualizaInfoFiscalSoNoServidor)
        .Chama<&S::ExecutaAtualizaInfoFiscal>(filtro, lista);
}

HRESULT CCFAcesso::GravaParametrosIntegracaoZafirela(const CCFDadosParametrosIntegracaoZafirela* dados) {
    return Operacao()
        .SoRemota(Msg::GravaParametrosIntegracaoZafirelaSoNoServidor)
        .Chama<&S::GravaParametrosIntegracaoZafirela>(dados);
}

HRESULT CCFAcesso::LeParametrosIntegracaoZafirela(CCFDadosParametrosIntegracaoZafirela* dados) {
    return Operacao()
        .SoRemota(Msg::LeParametrosIntegracaoZafirelaSoNoServidor)
        .Chama<&S::LeParametrosIntegracaoZafirela>(dados);
}

HRESULT CCFBufferDados::LeBufferMestre(CCFDadosMestre* dados) {
    return LeBuffer(0, 0, dados, [&] { return LeMestre(dados); });
}

HRESULT CCFBufferDados::LeBufferMestreFilial(uint32_t filial, CCFDadosMestreFilial* dados, uint16_t tipoLeitura) {
    return LeBuffer(filial, tipoLeitura, dados, [&] { return LeMestreFilial(filial, dados, tipoLeitura); });
}
