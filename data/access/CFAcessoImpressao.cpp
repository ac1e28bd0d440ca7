// The prints of DAVs and daily summaries, which the ERP makes in the host.

#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/CFTrocaArquivos.h"
#include "data/access/MsgAcessoDocumentos.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "platform/FileSystem.h"

HRESULT CCFAcesso::ImprimeDAV(uint64_t chave, std::string* nomeArquivoPDF) {
    CCFOperacao operacao = Operacao().SoRemota(Msg::ImprimeDAVSoNoServidor);
    if (!operacao.Presentes<CServidorPVDAV>(nomeArquivoPDF))
        return E_INVALIDARG;
    _REG_CF_RETORNO_IMPRESSAOPS retorno{};
    const HRESULT hr = operacao.Chama<&CServidorPVDAV::ImprimeDAV>(chave, &retorno);
    // A refusal answers S_OK too, and touches no argument.
    if (hr == S_OK && !operacao.Recusada())
        *nomeArquivoPDF = LeCampo(retorno.szNomeArquivoPDF);
    return hr;
}

// The PDF file is made in the host's temporary folder, and brought to this machine's, from where the host's copy goes.
HRESULT CCFAcesso::ImprimeMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                     std::string* nomeArquivoPDF) {
    CCFOperacao operacao = Operacao().SoRemota(Msg::ImprimeMapaResumoSoNoServidor);
    if (!operacao.Presentes<CServidorMapaResumo>(nomeArquivoPDF))
        return E_INVALIDARG;
    _REG_CF_RETORNO_IMPRESSAOPS retorno{};
    const HRESULT hr = operacao.Chama<&CServidorMapaResumo::ImprimeMapaResumo>(controle, &retorno);
    if (hr != S_OK || operacao.Recusada())
        return hr;

    if (const HRESULT hrTraz = TrazArquivoImpresso(LeCampo(retorno.szNomeArquivoPDF), "MAP", nomeArquivoPDF);
        Failed(hrTraz))
        return operacao.Falhou(hrTraz, CodigoServidor::MapaResumo);
    return S_OK;
}

HRESULT CCFAcesso::TrazArquivoImpresso(std::string_view nomeNoServidor, std::string_view prefixo, std::string* local) {
    if (!OperacaoNoProcesso().Presentes<CServidorMestre>(local))
        return E_INVALIDARG;
    // The name comes from the host: only a plain name of its temporary folder is fetched or removed.
    const std::string nome = ExtraiNomeArquivo(nomeNoServidor);
    if (nome.empty() || !EhParteDeNomeSegura(nome))
        return E_FAIL;
    const std::string reserva = GetArquivoTemporario(prefixo);
    const std::string destino = AlteraExtensao(reserva, "pdf");
    const auto traz = [&] {
        if (reserva.empty())
            return E_FAIL;
        std::vector<uint8_t> bytes;
        CF_RETORNA_SE_FALHA(BuscaArquivoServidor(CFFileTransfer_SpecFolders_Temp, nome, &bytes, 0));
        return CCFTrocaArquivos::SafeArrayToFile(bytes, destino, true);
    };
    const HRESULT hrCopia = traz();
    const HRESULT hrRemocao = RemoveArquivoServidor(CFFileTransfer_SpecFolders_Temp, nome, 0);
    // The transfers are steps of this operation, whose failure is not shown as a transfer's.
    m_ultimoErro.SetTipoErro(TipoErro::Aviso);
    // The reserved name has served its purpose once the PDF lies beside it.
    if (!reserva.empty())
        platform::Attempt([&] { platform::RemoveFile(reserva); });
    if (Failed(hrCopia))
        return hrCopia;
    *local = destino;
    return hrRemocao;
}

HRESULT CCFAcesso::BuscaNumeroRelatorioMap(_REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle) {
    CCFOperacao operacao = Operacao().SoRemota(Msg::BuscaNumeroMapaResumoSoNoServidor);
    if (!operacao.Presentes<CServidorMapaResumo>(controle))
        return E_INVALIDARG;
    const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS pedido =
        operacao.Recusada() ? _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS{} : *controle;
    return operacao.Chama<&CServidorMapaResumo::BuscaNumeroRelatorioMap>(pedido, controle);
}

HRESULT CCFAcesso::GravaImpressaoMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS* registro) {
    return Operacao()
        .SoRemota(Msg::GravaImpressaoMapaResumoSoNoServidor)
        .Chama<&CServidorMapaResumo::GravaImpressaoMapaResumo>(registro);
}
